// LZString's URI-component form against the published test vectors (the
// tattoo text of lz-string's own tests, in both its spellings) and small texts
// packed by lz-string 1.5.0; and the HTML of XWordInfo's texts.
#include <gtest/gtest.h>

#include <string>

#include "maker/formats/html_text.h"
#include "maker/formats/lz_string.h"

namespace {

using maker::DecompressFromEncodedUriComponent;

constexpr std::size_t kLimit = 1u << 20;

const std::string kTattoo =
    "During tattooing, ink is injected into the skin, initiating an immune "
    "response, and cells called \"macrophages\" move into the area and \"eat "
    "up\" the ink. The macrophages carry some of the ink to the body's lymph "
    "nodes, but some that are filled with ink stay put, embedded in the "
    "skin. That's what makes the tattoo visible under the skin. Dalhousie "
    "Uiversity's Alec Falkenham is developing a topical cream that works by "
    "targeting the macrophages that have remained at the site of the "
    "tattoo. New macrophages move in to consume the previously "
    "pigment-filled macrophages and then migrate to the lymph nodes, "
    "eventually taking all the dye with them. \"When comparing it to "
    "laser-based tattoo removal, in which you see the burns, the scarring, "
    "the blisters, in this case, we've designed a drug that doesn't really "
    "have much off-target effect,\" he said. \"We're not targeting any of the "
    "normal skin cells, so you won't see a lot of inflammation. In fact, "
    "based on the process that we're actually using, we don't think there "
    "will be any inflammation at all and it would actually be "
    "anti-inflammatory.";

const std::string kTattooPacked =
    "CIVwTglgdg5gBAFwIYIQezdGAaO0DWeAznlAFYCmAxghQCanqIAWFcR+0u0ECEKWOEih4AtqJBQ2"
    "YCkQAOaKEQq5hDKhQA2mklSTb6cAESikVMGjnMkMWUbii0ANzbQmCVkJlIhUBkYoUOBA5ew9XKHw"
    "AOjgAFU9Tc0trW10kMDAAT3Y0UTY0ADMWCMJ3TwAjNDpMgHISTUzRKzgoKtlccpAEHLyWIPS2Aog"
    "DBgB3XmZSQiJkbLku3ApRcvo6Q2hi9k4oGPiUOrhR627TfFlN5FQMOCcIIghyzTZJNbBNjmgY4H1"
    "mNBB7tgAVQgLjA9wQtRIAEEnlQ4AAxfRnKDWUTEOBrFyaSyCHzoOQQPSaODmQJojxBUZoMD4Ejlb"
    "LIMC2PiwTaJCxWGznCndawuOAyUzQQxBcLsXj5Ipiy7oNAxAByFFGDjMHJS50c-I2TCoiiIIF6Yr"
    "kMlufyIDTgBJgeSgCAAtEMRiqkpzUr4GOERKIIDAwCg2GU2A0mpNWmsiIsXLaQPoLchtvBY5tqmx"
    "xh5iqIYkYAOqsES6prpQS8RBoOCaJDKMB28qVwwy66C5z6bgiI6EyaZP7sCgBirgJS4MVEPQZLBD"
    "iqaO60MGtlh3El13CjCg1fnhn1SBg+OhgEDwHkYtCyKA1brebTZPlsCRUSaFAp2xnMuAUAoFagIb"
    "D2TxEJAQOgs2zVcZBaNBumfCgWUTKBskKTZWjAUxiQ+fMtB0XAiDLLsQEORQzx7NgfGxbp4OgAoK"
    "3EARFBiABJEQCjML84FrZQGEUTZjTQDQiBIQ8VxqUCmJjS9gnuWBlzYOh8Ig5gCGKUDxm0FiiNg0"
    "gKKQKi+A4-plLUPBuipEBNG3GgRItFZfD4O1yMo0x0CyKIgA";

TEST(LzString, UnpacksThePublishedVectors) {
  EXPECT_EQ(DecompressFromEncodedUriComponent(kTattooPacked, kLimit), kTattoo);
  // The same text as lz-string's tests also give it, a space for each '+'
  // as a form's decoding leaves it, and two padding characters.
  std::string spaced = kTattooPacked;
  for (char &c : spaced)
    if (c == '+') c = ' ';
  EXPECT_EQ(DecompressFromEncodedUriComponent(spaced + "AA$$", kLimit), kTattoo);
}

TEST(LzString, UnpacksSmallTexts) {
  struct Case {
    const char *packed;
    std::string text;
  };
  const Case cases[] = {
      {"Q", ""},
      {"BIUwNmD2AEDukCcwBMCEQ", "Hello world!"},
      {"IYkI1EGNOATWBTWQ", "aaaaabaaaaacaaaaadaaaaaeaaaaa"},
      // Units of 16 bits and a surrogate pair, which come out as UTF-8.
      {"MYQwZglwBIvBuAB7Q", "caf\u00e9 \U0001F600"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DecompressFromEncodedUriComponent(c.packed, kLimit), c.text) << c.packed;
}

TEST(LzString, RefusesWhatIsNotItsForm) {
  const std::string refused[] = {
      "",                        // nothing at all
      "BIUwNmD2AEDukCcw",        // cut before its end mark
      "BIUwNmD2AEDukCcwBMCEQ=",  // a character outside the alphabet
      "BIUwNmD2AEDu/CcwBMCEQ",   // base64's '/' is not URI-safe
      "wAAA",                    // a start code that is none
      "ILg",                     // A, then a reference to entry 7 of 4
  };
  for (const std::string &packed : refused)
    EXPECT_EQ(DecompressFromEncodedUriComponent(packed, kLimit), std::nullopt) << packed;
  // More units than allowed.
  EXPECT_EQ(DecompressFromEncodedUriComponent("BIUwNmD2AEDukCcwBMCEQ", 11), std::nullopt);
  EXPECT_EQ(DecompressFromEncodedUriComponent("BIUwNmD2AEDukCcwBMCEQ", 12), "Hello world!");
}

TEST(HtmlText, DecodesReferencesAndDropsTags) {
  struct Case {
    const char *html;
    const char *text;
  };
  const Case cases[] = {
      {"Ed&rsquo;s &ldquo;dead-end&rdquo; &mdash; Ed", "Ed\u2019s \u201cdead-end\u201d \u2014 Ed"},
      {"caf&#233; &#xE9;t&eacute; &amp; &lt;b&gt;", "caf\u00e9 \u00e9t\u00e9 & <b>"},
      {"Short <i>names</i>, <B>bold</B><br/>next", "Short names, bold next"},
      {"<span title='x > y' class=\"a>b\">Ed</span><BR >end", "Ed end"},
      // Left as written: unknown names, references without their ';', NUL,
      // surrogates, and a '<' that opens no tag.
      {"&bogus; &amp &#0; &#xD800; a < b", "&bogus; &amp &#0; &#xD800; a < b"},
      // A tag that never closes: text after all, and every '<' after it too.
      {"a<b and c<d", "a<b and c<d"},
  };
  for (const Case &c : cases) EXPECT_EQ(maker::PlainTextOfHtml(c.html), c.text) << c.html;
}

}  // namespace
