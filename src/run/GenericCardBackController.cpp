/*
 * Switches a card back's listed nodes between their inherited sorting and one fixed sorting layer
 * of their own.
 */
#include "run/GenericCardBackController.h"

#include "platform/scene/Node.h"

namespace delvyn {

void GenericCardBackController::TurnOffSorting() {
    for (Node* layer : sortingLayers) layer->InheritSorting();
}

void GenericCardBackController::TurnOnSorting() {
    for (Node* layer : sortingLayers) layer->SetSorting(SORTING_LAYER, 0);
}

}  // namespace delvyn
