#pragma once
#include <QString>

// The eighteen process-stage letters of a status ("A" passed, "L" current, "E" ahead)
// followed by its position text; never shorter than 18 characters.
QString OBTER_POSICAO_STATUS(int spk);
