#pragma once
// One of the portal's three preview cards (enemies, treasure, rest): it is dealt ("start") the
// first time a zone is selected after the panel opened, changed ("change") on later selections and
// taken away ("end") when the player goes back to the plates. Its face shows the number of cards of
// its kind in the selected deck, or the endless symbol, from the moment its animation turns it face
// up ("show_face"); the card marked to sound plays "Portal_Cards" then.
//
//   <name>                    (the card, with its animator)
//     countText
//     endlessSymbol
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class SoundCues;

class PortalCardController {
public:
    static constexpr const char* SHOW_FACE_EVENT = "show_face";
    static constexpr float WIDTH = 130.0f;
    static constexpr float HEIGHT = 182.0f;
    static constexpr float DEAL_SECONDS = 0.4f;

    PortalCardController(Node& parent, const std::string& name, const std::string& sprite, bool playsSound,
                         SoundCues& sounds);

    void Deal(int count, bool endless);
    void Change(int count, bool endless);
    void End();

    // What the face shows now (after the last "show_face").
    int ShownCount() const { return shownCount; }
    bool ShowsEndless() const { return shownEndless; }
    Node& Root() const { return *node; }

private:
    SoundCues& sounds;
    static void RegisterClips(ClipLibrary& clips);
    void Prepare(int count, bool endless);
    void ShowFace();

    Node* node;
    Node* countText;
    Node* endlessSymbol;
    bool playsSound;
    int pendingCount = 0;
    bool pendingEndless = false;
    int shownCount = 0;
    bool shownEndless = false;
};

}  // namespace delvyn
