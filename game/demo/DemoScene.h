// A small sea scene built in code: the player's ship sailing in circles beside an island,
// rival ships, floating treasure, under the follow camera. Shown when the game starts with a
// window or a screenshot and nothing else asks for a scene.
#pragma once

namespace engine {
class GameObject;
class Renderer;
class World;
}  // namespace engine

namespace varnholt {

class DemoScene {
public:
    struct Options {
        int ships = 4;           // the player's and rivals
        int wakeParticles = 50;  // live wake particles per ship, about
        bool treasure = true;    // chest, coins and their glints
        bool healthBars = true;  // drawn through the canvas pass of the renderer
    };

    // Builds the scene in the world's active scene (a new one when there is none) and returns
    // the player's ship. With a renderer, health bars float over the ships.
    static engine::GameObject* Build(engine::World& world, engine::Renderer* renderer,
                                     const Options& options);
    static engine::GameObject* Build(engine::World& world, engine::Renderer* renderer) {
        return Build(world, renderer, Options());
    }
};

}  // namespace varnholt
