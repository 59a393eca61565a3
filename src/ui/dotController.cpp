/*
 * Colours dots by position: with ind 3, dots 0 to 2 get `first`.
 */
#include "ui/dotController.h"

#include "engine/ui/UIImage.h"

void dotController::ShowLevel(int ind) {
  for (size_t k = 0; k < dots.size(); ++k) {
    if (auto dot = dots[k]) dot->color = static_cast<int>(k) < ind ? first : second;
  }
}
