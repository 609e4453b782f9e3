#pragma once
// The engine shell's tweens: moves, scales, fades, tints and float tweens with eases, delays,
// loops and callbacks, composed into sequences, bound to the nodes they animate.
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"
#include "platform/tween/TweenRunner.h"
