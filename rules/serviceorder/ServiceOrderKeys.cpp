#include "rules/serviceorder/ServiceOrderKeys.h"

int serviceOrderKey(int key, bool freeText, int* typedP) {
    if (key == 8) {
        if (typedP) *typedP = 0;
        return key;
    }
    if (key == 13) return key;
    if (key == ',' || key == '.') return 0;
    if (key >= '0' && key <= '9') return key;
    if (key == 'P') {
        if (!typedP) return key;
        // Wide enough that no amount of typing wraps it back to one.
        if (*typedP < 2) ++*typedP;
        return *typedP == 1 ? key : 0;
    }
    return freeText ? key : 0;
}

QString emptyServiceOrderKeyMessage(const QString& kind) {
    if (kind == QStringLiteral("ORDEM DE SERVIÇO")) return QStringLiteral("FAVOR INFORMAR O NUMERO DA OS");
    if (kind == QLatin1String("CONTROLE INTERNO")) return QStringLiteral("FAVOR INFORMAR O NUMERO DO CONTROLE INTERNO");
    if (kind == QLatin1String("NUMERO DE SERIE")) return QStringLiteral("FAVOR INFORMAR O NUMERO DE SERIE DO EQUIPAMENTO");
    return QString();
}

std::optional<QString> serviceOrderKeyStop(const QString& kind, const QString& typed, bool refuseLetterAlone) {
    if (typed.isEmpty()) return emptyServiceOrderKeyMessage(kind);
    // The label's letter alone names no unit.
    if (refuseLetterAlone && kind == QLatin1String("CONTROLE INTERNO") && typed.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO");
    return std::nullopt;
}
