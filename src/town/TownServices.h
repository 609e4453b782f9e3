#pragma once
// Adds the town to a world: its hooks, the portal transition, the town hub, the dungeon selection
// (hosted by the slide-out panel when the shell is there), stand-in pages for the menus not in the
// game yet, and the wiring to the shell, the campaign run, the landing screen and the automation
// console for the services already in the world. Call it after those services are added.
namespace delvyn {

class World;

void AddTownServices(World& world);

}  // namespace delvyn
