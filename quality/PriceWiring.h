#pragma once

// Connects the verdict recording's value routines to the process rules that price a repair,
// once per program; a routine already set (a test's, a benchmark's) is kept.
void LIGAR_ROTINAS_DE_VALOR();
