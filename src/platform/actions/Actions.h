// Every action, for code that builds chains of them.
#pragma once

#include "platform/actions/Action.h"
#include "platform/actions/Animate.h"
#include "platform/actions/CompositeActions.h"
#include "platform/actions/EaseActions.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/ProgressActions.h"
#include "platform/actions/Shake.h"
