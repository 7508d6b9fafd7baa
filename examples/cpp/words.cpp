// Prints the words of 1101 in German, or the note that says why there are none.
#include <velquorant/velquorant.h>

#include <iostream>

int main() {
    const velquorant::Words w = velquorant::spell(1101, "de");
    std::cout << (w.ok() ? w.words : w.note) << '\n';
    return w.ok() ? 0 : 1;
}
