// A command and a variable declared by this unit's static initialisers. Whether they run before
// or after those of the console's own units, and before or after the systems exist, the test in
// CommandSystemTest.cpp finds both registered.

#include "engine/console/Command.h"
#include "engine/console/Cvar.h"

Command test_declaredElsewhere("test_declaredElsewhere", "Declared by another unit's static initialiser.");
Cvar<int> test_declaredElsewhereValue("test_declaredElsewhereValue", "", 0, "test_elsewhereAlias", 7);
