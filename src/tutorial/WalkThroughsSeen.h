#pragma once
// Marks a device as one on which the guide has already walked its player through the town, the
// first dungeon and the run's first-time moments: nothing dims the screen when that player enters
// the town or a zone. For the tests, benchmarks and tools that play past the first session.
namespace delvyn {

class KeyValueStore;

void MarkWalkThroughsSeen(KeyValueStore& settings);

}  // namespace delvyn
