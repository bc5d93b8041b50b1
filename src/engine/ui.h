#pragma once

// What the source file of a page usually needs of the engine.

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/pointer.h"
#include "engine/signal.h"
#include "engine/templates.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "platform/log.h"
