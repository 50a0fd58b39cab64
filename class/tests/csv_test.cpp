// The CSV of a class list as spreadsheets save it.
#include "class/csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp866.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Empty input belongs here and not among the errors: it parses to no rows, which still counts as a
// success.
TEST(Csv, ReadsTheFormsSpreadsheetsWrite) {
  struct Case {
    const char* What;
    std::string Text;
    Rows Fields;
    std::vector<std::size_t> Lines;
  };
  // An unquoted comma decides the separator, so a,b;c gives "a" and "b;c", while a comma within
  // quotes leaves the semicolon in charge. The byte order mark is a literal of its own because a
  // hex escape would take the letter a after it as another digit.
  const Case cases[] = {
      {"commas", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"no last line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"cr lf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"semicolons", "a;b c\nd;\"e;f\"\n", {{"a", "b c"}, {"d", "e;f"}}, {1, 2}},
      {"semicolons, a comma quoted", "a;\"b,c\"\n", {{"a", "b,c"}}, {1}},
      {"commas win", "a,b;c\n", {{"a", "b;c"}}, {1}},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "a,b\n",
       {{"a", "b"}},
       {1}},
      {"quotes", "\"a,1\",\"say \"\"hi\"\"\"\n", {{"a,1", "say \"hi\""}}, {1}},
      {"empty quoted", "\"\",b\n", {{"", "b"}}, {1}},
      {"quoted line end", "\"a\nb\",c\nd,e\n", {{"a\nb", "c"}, {"d", "e"}}, {1, 3}},
      {"empty lines", "\n\na,b\n\r\n\nc,d\n", {{"a", "b"}, {"c", "d"}}, {3, 6}},
      {"empty fields", "a,,\n", {{"a", "", ""}}, {1}},
      {"cyrillic", "s1,Ёлкин Семён\n", {{"s1", "Ёлкин Семён"}}, {1}},
      {"nothing", "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::string error;
    const auto rows = Class::ParseCsv(c.Text, error);
    ASSERT_TRUE(rows.has_value()) << Cp866::ToUtf8(error);
    Rows fields;
    std::vector<std::size_t> lines;
    for (const Class::CsvRow& r : *rows) {
      fields.push_back(r.Fields);
      lines.push_back(r.Line);
    }
    EXPECT_EQ(fields, c.Fields);
    EXPECT_EQ(lines, c.Lines);
  }
}

TEST(Csv, NamesTheLineOfWhatItCannotRead) {
  struct Case {
    std::string Text;
    const char* Says;
  };
  const Case cases[] = {
      {"a,b\nc,\"d\n", "строка 2: кавычка не закрыта"},
      {"a,\"b\"c\n", "строка 1: текст после закрывающей кавычки"},
      {"a,b\n\"x\ny\" z,1\n", "строка 3: текст после закрывающей кавычки"},
      {"a,b\nc,\xFF\n", "строка 2: текст не в кодировке UTF-8"},
      {"a,\xD0\n", "строка 1: текст не в кодировке UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string error;
    EXPECT_FALSE(Class::ParseCsv(c.Text, error).has_value());
    EXPECT_EQ(Cp866::ToUtf8(error), c.Says);
  }
}

}  // namespace
