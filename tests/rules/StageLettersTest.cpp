#include "rules/serviceorder/StageLetters.h"

#include <gtest/gtest.h>

namespace {

QString letters(int current) {
    QString s;
    for (int i = 1; i <= 18; ++i) s += i < current ? QLatin1Char('A') : i == current ? QLatin1Char('L') : QLatin1Char('E');
    return s;
}

TEST(StageLettersTest, ListedStatusesGiveTheirStageAndText) {
    struct Case {
        int spk, stage;
        const char* text;
    } cases[] = {
        {15, 1, "AGUARDA LASTRO"},       {47, 1, "ENVIAR RMR AO GARVO"},   {49, 1, "ENVIAR RMR AO GARVO"},
        {200, 5, ""},                    {205, 5, ""},                     {209, 5, "TEC FINALIZANDO ORCA REPROVADO"},
        {223, 5, "AG.REINICIO TRABALHO"}, {230, 6, "AGUARDA S.TEC EMITIR ORÇAMENTO"}, {250, 6, "S.TEC DIAGNOSTICO"},
        {270, 14, "PRENOTA"},            {280, 14, "PRENOTA"},             {302, 4, "ENVIAR RELATORIO CLIENTE"},
        {309, 4, "POSIÇÃO DO CLIENTE"},  {305, 4, ""},                     {334, 4, "LIBERAR RME P/EMBALAR"},
        {361, 3, ""},                    {367, 8, "DEV SOLICITAR VEM"},    {368, 8, "BAD SOLICITAR VEM"},
        {371, 8, "BAD AGUARDA VEM"},     {372, 8, "DEV AGUARDA VEM"},      {378, 4, "REPROVADO LIBERAR P/TECNICO"},
        {379, 3, ""},                    {400, 7, "TESSIRONDO"},           {411, 7, "TESSIRONDO"},
        {451, 10, "EMBALAGEM RECEBER RME "}, {499, 12, "ENVIAR EXPEDIÇÃO"}, {510, 13, "SEPARAR PRENOTA"},
        {518, 16, "LIBERAR NFe"},        {520, 18, "CTRL SAIDA-COLETAR "}, {522, 18, "CTRL SAIDA-RETIRAR "},
        {595, 15, "REGISTRAR NFe"},      {599, 17, ""},                    {615, 14, "EMITIR NFe RETORNO"},
    };
    for (const Case& c : cases) {
        const QString expected = letters(c.stage) + QString::fromUtf8(c.text);
        EXPECT_EQ(OBTER_POSICAO_STATUS(c.spk), expected) << c.spk;
    }
    EXPECT_EQ(OBTER_POSICAO_STATUS(200).size(), 18);
    EXPECT_EQ(OBTER_POSICAO_STATUS(451).size(), 18 + 22);   // the trailing blank is kept
}

TEST(StageLettersTest, ClosedBandIsAllPassedAndEverythingElseAllAhead) {
    for (int spk : {985, 990, 999}) EXPECT_EQ(OBTER_POSICAO_STATUS(spk), QString(18, QLatin1Char('A')) + QStringLiteral("ENECERRADO")) << spk;
    for (int spk : {14, 16, 46, 50, 206, 208, 215, 224, 226, 229, 233, 234, 238, 246, 269, 281, 306, 307, 314, 323, 329, 335, 339, 341,
                    344, 347, 349, 353, 354, 356, 357, 362, 364, 382, 384, 386, 395, 397, 399, 412, 414, 416, 429, 431, 449, 452, 453,
                    455, 498, 501, 509, 511, 514, 519, 527, 589, 600, 614, 616, 984, 1000, 32767, 0, -1, -32768})
        EXPECT_EQ(OBTER_POSICAO_STATUS(spk), QString(18, QLatin1Char('E'))) << spk;
}

} // namespace
