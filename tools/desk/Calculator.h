#pragma once
#include "common/Money.h"

#include <QString>
#include <QStringList>

// The adding machine behind the calculator screen: the entry as typed, the running value,
// the first operand and the total, held as values (never read back from what is shown),
// and the paper tape as a list. Each key either applies whole or is refused whole with its
// message, so a refused key leaves every value as it was.
class Calculator {
public:
    enum class Op { None, Add, Subtract, Multiply, Divide, Percent };

    // What a key gives back: a message to show (a warning or a refusal), empty for none.
    struct Outcome {
        QString message;
        bool refused = false;
    };

    Outcome digit(int d);
    Outcome operation(Op op);
    Outcome equals();
    void clear();        // "LIMPA"
    void clearEntry();   // "CE"

    // What the screen shows.
    QString entry() const { return m_entry; }
    QString subtotalText() const { return m_subtotalText; }
    QString totalText() const { return m_totalText; }
    QString operationText() const;
    QString entryCaption() const { return m_caption; }
    bool totalShown() const { return m_totalShown; }
    bool printShown() const { return m_printShown; }
    const QStringList& tape() const { return m_tape; }
    double runningValue() const { return m_subtotal; }

    // A number as the screen shows it: regional decimal sign, up to 15 significant digits,
    // no grouping, no trailing zeros, exponent form when very large or small.
    static QString show(double v);
    // The numeric prefix of a text ("." as the decimal point); nothing readable reads as 0.
    static double read(const QString& text);

    static const QString kNovoCalculo;
    static const QString kDivisaoPorZero;
    static const QString kForaDoLimite;

    static QString entryCaptionOf(Op op);
    static QString operationTextOf(Op op);
    static QString markOf(Op op);

private:
    void clearFields();          // LIMPAR_CAMPOS
    void newCalculation();
    void setSubtotal(double v);  // the running value and its display, empty for 0
    void subtotalStep(Outcome& out);
    QString m_entry;
    QString m_subtotalText, m_totalText, m_caption;
    Op m_op = Op::None;
    double m_entrada = 0, m_subtotal = 0, m_total = 0;
    Money m_primeiro;
    bool m_totalShown = false, m_printShown = false;
    QStringList m_tape;
};
