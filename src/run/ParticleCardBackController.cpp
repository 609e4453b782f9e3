/*
 * Switches a list of externally filled particle nodes on and off together, and takes the first
 * node as the sign for all, so an empty list counts as not showing.
 */
#include "run/ParticleCardBackController.h"

#include "platform/scene/Node.h"

namespace delvyn {

void ParticleCardBackController::OnCardShow() {
    for (Node* object : particleObjects) object->SetActive(true);
}

void ParticleCardBackController::OnCardHide() {
    for (Node* object : particleObjects) object->SetActive(false);
}

bool ParticleCardBackController::IsShowing() const {
    return !particleObjects.empty() && particleObjects.front()->ActiveSelf();
}

}  // namespace delvyn
