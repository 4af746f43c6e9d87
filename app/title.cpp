/*
 * Plain byte-wise string work that reads no file and no locale: one function cuts a title out of a
 * path, the other joins a title to trimmed text.
 */
#include "app/title.h"

std::string ApplicationTitleFor(const std::string &programPath) {
  const size_t separator = programPath.find_last_of("\\/:");
  std::string name =
      separator == std::string::npos ? programPath : programPath.substr(separator + 1);
  // The size is unsigned, so subtracting 4 from a shorter name would wrap to a huge length; such a
  // name becomes empty instead.
  name.resize(name.size() > 4 ? name.size() - 4 : 0);
  for (char &character : name)
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  return name;
}

std::string CaptionFor(const std::string &title, const std::string &authorTitle) {
  // Without the cast, a signed char from 0x80 up is negative and would be trimmed as a blank.
  auto blank = [](char character) { return static_cast<unsigned char>(character) <= ' '; };
  // The kept text is [first, last); all-blank text ends with both equal, leaving nothing after "by
  // ".
  size_t first = 0, last = authorTitle.size();
  while (first < last && blank(authorTitle[first])) ++first;
  while (last > first && blank(authorTitle[last - 1])) --last;
  return title + "  by " + authorTitle.substr(first, last - first);
}
