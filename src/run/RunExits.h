#pragma once
// Where a run goes when it is over, and what it asks of the town when a run starts without the
// zone selection. The run owns this interface and the game flow above it implements it (the whole
// game: the portal back into the town); the run sandbox has no town and stays where it is.
namespace delvyn {

class RunExits {
public:
    virtual ~RunExits() = default;
    // The run has wound down (the dungeon is hidden, the profile sent): back to the town.
    virtual void ReturnToTown() = 0;
    // A run starts straight away (the automation console): the town steps aside first.
    virtual void LeaveTown() = 0;
};

}  // namespace delvyn
