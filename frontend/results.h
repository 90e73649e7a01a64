// The results screen after every dance: one of four button sets by the outcome.
#pragma once

#include "tables/frontend_tables.h"

// The set the outcome of the latest dance shows (practice, failed, keep-up passed, passed).
int ResultsSetForOutcome();
// Whether the button is offered now: "continue" only while a next mode of the ladder exists.
bool ResultsButtonOffered(const ResultsButton& button);
