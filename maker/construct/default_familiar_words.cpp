// Familiar words told by the list compiled in, which the studio's module lacks.
#include "maker/construct/familiar_words.h"

namespace maker {

const FamiliarWords &DefaultFamiliarWords() {
  static const WordList list = DefaultWordList();
  static const FamiliarWords familiar(list);
  return familiar;
}

}  // namespace maker
