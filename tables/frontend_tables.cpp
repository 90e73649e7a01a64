// The front end's constant tables, one block per screen.
#include "tables/frontend_tables.h"
