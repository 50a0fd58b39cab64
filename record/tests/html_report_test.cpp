// The report page: text escaped so that a transcript cannot make markup, pictures embedded in
// the page itself, and nothing that reaches outside the file.
#include "record/html_report.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

TEST(HtmlReport, EscapesMarkupAndControlCharacters) {
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {
      {"a < b && c > d", "a &lt; b &amp;&amp; c &gt; d"},
      {"\"<script>\"", "&quot;&lt;script&gt;&quot;"},
      {"Хи-квадрат = 3.5\n\tитог", "Хи-квадрат = 3.5\n\tитог"},
      {"\x01\x1b[1m\x7f", "␁␛[1m␡"},
  };
  for (const auto& c : cases) EXPECT_EQ(Record::EscapeHtml(c.In), c.Out) << c.In;
}

TEST(HtmlReport, Base64AsTheStandardGivesIt) {
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) EXPECT_EQ(Record::Base64(c.In), c.Out) << c.In;
  EXPECT_EQ(Record::Base64(std::string("\xff\x00\x80", 3)), "/wCA");
}

TEST(HtmlReport, APageIsSelfContainedWithItsPicturesInPlace) {
  const std::string png("\x89PNG\r\n\x1a\n\x00\x01", 10);
  const std::string page =
      Record::ReportStart({"lab3", "Работа <3>", "1.0.0", "2026-12-30 09:15:02", "09:15:02.41"}) +
      Record::ReportText("Введите n\n<img src=x onerror=alert(1)>\n") +
      Record::ReportPicture(1, "picture-001.png", png) + Record::ReportText("после\n") +
      Record::ReportEnd(Record::EndingComplete);

  EXPECT_NE(page.find("<h1>Работа &lt;3&gt;</h1>"), std::string::npos);
  EXPECT_NE(page.find("2026-12-30 09:15:02"), std::string::npos);
  EXPECT_NE(page.find("PROBLAB_CLOCK=09:15:02.41"), std::string::npos);
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  EXPECT_NE(page.find("@media print"), std::string::npos);
  EXPECT_NE(page.find("size: A4"), std::string::npos);
  // The picture comes between the text before it and the text after it, as its data.
  const std::size_t before = page.find("Введите n"), picture = page.find("<img"),
                    after = page.find("после");
  EXPECT_LT(before, picture);
  EXPECT_LT(picture, after);
  EXPECT_NE(page.find("src=\"data:image/png;base64," + Record::Base64(png) + "\""),
            std::string::npos);
  // No script, and every source or link is inside the page.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  const std::regex reference(R"((src|href)\s*=\s*"(?!data:))");
  EXPECT_FALSE(std::regex_search(page, reference));
  EXPECT_EQ(page.find("href"), std::string::npos);
  // The transcript blocks open and close in pairs, and the page ends whole.
  const std::regex open("<pre>"), close("</pre>");
  const auto count = [&](const std::regex& r) {
    return std::distance(std::sregex_iterator(page.begin(), page.end(), r), std::sregex_iterator());
  };
  EXPECT_EQ(count(open), 2);
  EXPECT_EQ(count(close), 2);
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

}  // namespace
