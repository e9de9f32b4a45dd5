/*
 * Settles which of two shared elements survives when a second one wakes: the newcomer gives up its
 * parent to the one found and destroys itself. The other methods let a screen take the survivor
 * over and pause or resume its automatic transition.
 */
#include "game/screens/ScreenSharedElement.h"

#include <typeinfo>

#include "engine/assets/reflection.h"
#include "engine/core/world.h"
#include "game/screens/ScreenElementTransition.h"

namespace varnholt {

void ScreenSharedElement::Awake() {
    _elementTransition = GetComponent<ScreenElementTransition>();
    for (ScreenSharedElement* other :
         gameObject()->world().FindObjectsOfType<ScreenSharedElement>(true)) {
        // typeid compares the exact class, so an element of a derived class does not count as a
        // match. One already due for destruction is skipped, as it could not take the place over.
        if (other == this || other->gameObject()->pendingDestroy() ||
            typeid(*other) != typeid(*this))
            continue;
        engine::Transform* parent = transform().parent();
        gameObject()->SetActive(false);
        engine::Destroy(gameObject());
        other->transform().SetParent(parent, true);
        return;
    }
}

void ScreenSharedElement::PauseScreenControlledTransitioning() {
    if (_elementTransition) _elementTransition->SetAutoControlled(false);
}

void ScreenSharedElement::ResumeScreenControlledTransitioning() {
    if (_elementTransition) _elementTransition->SetAutoControlled(true);
}

void ScreenSharedElement::GrabElement(engine::Transform* parent) {
    transform().SetParent(parent, true);
    for (const auto& c : gameObject()->components()) c->SetEnabled(true);
}

void ScreenSharedElement::Reflect(engine::Reflector<ScreenSharedElement>& r) {
    r.Name("ScreenSharedElement");
}

}  // namespace varnholt
