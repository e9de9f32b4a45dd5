// Random picks and set operations on lists, generic over the element type.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace varnholt {

// Offers stateless list helpers that either change the given vector in place or return a new one.
// The random picks index with a number from the engine's shared random source, and picking with
// exclusions first filters the list through RemoveSharedElements. The set operations compare
// elements with == in nested linear searches, so they keep order and need no hashing, but cost
// grows with the product of both sizes.
class IListExt {
public:
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        // Neither index is checked; both must lie inside the list.
        std::swap(list[indexA], list[indexB]);
    }

    template <class T>
    static void Shuffle(std::vector<T>& arr) {
        int n = static_cast<int>(arr.size());
        while (n > 1) {
            // Drawn before n shrinks, so an element may stay where it is. With three elements, j
            // comes from 0 to 2 and slot 2 is settled, then j comes from 0 to 1 and slot 1 is
            // settled. This relies on Range leaving out its upper bound.
            int j = engine::Random::Range(0, n);
            --n;
            std::swap(arr[n], arr[j]);
        }
    }

    template <class T>
    static void Populate(std::vector<T>& arr, const T& value) {
        std::fill(arr.begin(), arr.end(), value);
    }

    // Nothing for an absent or empty list.
    template <class T>
    static std::optional<T> PickRandom(const std::vector<T>* list) {
        if (!list || list->empty()) return std::nullopt;
        return (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
    }
    template <class T>
    static std::optional<T> PickRandom(const std::vector<T>& list) {
        return PickRandom(&list);
    }

    // The caller leaves at least one candidate outside `exclude`.
    template <class T>
    static T PickRandom(const std::vector<T>& list, const std::vector<T>& exclude) {
        // Repeated items stay in the candidates, so a value listed twice is twice as likely to be
        // picked.
        std::vector<T> candidates = RemoveSharedElements(list, exclude);
        return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    }

    template <class T>
    static void AddUnique(std::vector<T>& self, const std::vector<T>& items) {
        // The search covers items appended earlier in this loop, so repeats within items are added
        // once too. Duplicates already in self remain.
        for (const T& item : items)
            if (std::find(self.begin(), self.end(), item) == self.end()) self.push_back(item);
    }

    template <class T>
    static std::vector<T> GetUniqueOnly(const std::vector<T>& self) {
        std::vector<T> out;
        // Starting from an empty list keeps the first occurrence of each value: 3, 1, 3 becomes 3,
        // 1.
        AddUnique(out, self);
        return out;
    }

    template <class T>
    static std::vector<T> RemoveSharedElements(const std::vector<T>& self,
                                               const std::vector<T>& other) {
        std::vector<T> out;
        for (const T& item : self)
            if (std::find(other.begin(), other.end(), item) == other.end()) out.push_back(item);
        return out;
    }

    template <class T>
    static bool ContainsSharedElements(const std::vector<T>& self, const std::vector<T>& items) {
        for (const T& item : items)
            if (std::find(self.begin(), self.end(), item) != self.end()) return true;
        return false;
    }

    // The element nearest to the target's position; the earliest on equal distances; nullptr
    // for an empty list.
    static engine::Transform* GetClosest(const std::vector<engine::Transform*>& transforms,
                                         const engine::Transform& targetTransform) {
        engine::Transform* best = nullptr;
        float bestDistance = 0;
        engine::Vector3 target = targetTransform.position();
        for (engine::Transform* t : transforms) {
            // Squared distances order the same way as real ones and save a square root per
            // element.
            float d = (t->position() - target).sqrMagnitude();
            if (!best || d < bestDistance) {
                best = t;
                bestDistance = d;
            }
        }
        return best;
    }
};

}  // namespace varnholt
