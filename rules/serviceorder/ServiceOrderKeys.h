#pragma once

// The key filter of the service screens' order-key box. Digits and Backspace pass,
// "," and "." never do; a "P" (the internal control label's letter) passes once until
// the next Backspace when the screen counts it (`typedP`), always when it does not;
// any other key only where the key kind takes free text (a serial). Enter is the
// screen's own. Returns the key to keep, 0 to drop it.
int serviceOrderKey(int key, bool freeText, int* typedP = nullptr);

#include <QString>

#include <optional>

// What an empty key box asks for under the key kind shown (`LBLMOSTRARNR`); empty for a
// kind that asks nothing.
QString emptyServiceOrderKeyMessage(const QString& kind);

// Enter in the key box: why nothing is looked up, or nothing when the key may go on to the
// lookup. An empty box stops with the kind's message (empty for a kind that asks nothing);
// where `refuseLetterAlone`, the internal control label's letter alone stops with its own.
std::optional<QString> serviceOrderKeyStop(const QString& kind, const QString& typed, bool refuseLetterAlone);
