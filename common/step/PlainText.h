#pragma once
// What a writer stores of a text typed by a person: no control character. The screens drop them
// as they are typed or pasted; a writer refuses them whoever calls it, so no stored text carries
// one into a grid, a printed sheet or another module's file. A text of many lines (a message, a
// report's detail) keeps its tabs and line breaks; a text of one line (a name, a phone) takes none.
#include <QString>

namespace step {

enum class Lines { One, Many };

// Whether the text holds no control character but those a text of its kind may hold.
bool plainText(const QString& text, Lines lines = Lines::One);

// Inside a step's body: refuses the step, naming the text ("O NOME DO CONTATO"), when it holds
// one; nothing is written.
void requirePlain(const QString& text, const QString& what, Lines lines = Lines::One);

} // namespace step
