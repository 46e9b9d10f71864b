#include "game/combat/EnemyZone.h"
