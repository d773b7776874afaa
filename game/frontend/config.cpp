#include "game/frontend/config.h"

ConfigRecord configRecord;
