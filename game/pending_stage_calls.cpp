#include "game/pending_stage_calls.h"

