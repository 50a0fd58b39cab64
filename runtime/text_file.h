// Text files as the programs use them: CP866 with CR LF line ends when written; CR LF, LF and a
// trailing Ctrl-Z accepted when read. Names are CP866 as typed and converted to the locale's
// codeset before opening. Every operation leaves its result in the pending I/O code
// (IOResult()); a failed write or close is never lost. An empty name is the screen for Rewrite
// and Append, as on DOS; Reset of an empty name fails with code 2 (no program reads the
// keyboard through a file). A directory gives code 5. On reading, a Ctrl-Z ends the text.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/real.h"

// Where text for the "screen file" goes; the console registers itself at start. Line ends
// reach it as CR LF, as on DOS; the default writer (stdout, locale codeset) drops the CR.
void SetScreenWriter(void (*writer)(std::string_view cp866));
// Flushes every file open for writing; Halt and RunError call it on the way out.
void FlushOpenTextFiles();

// Who watches the files a program opens: the record of a session keeps the files the program
// read, and its replay keeps the program inside its scratch folder. Names are as the system
// sees them (the locale's codeset, a final DOS "." dropped).
enum class FileOpening { Read, Write, Append };
struct FileWatch {
  // Asked before each open; false refuses it with code 5 (access denied).
  bool (*Allow)(const std::string& name) = nullptr;
  // Told after each successful open, with the descriptor still open and, for a read, every
  // byte the file held.
  void (*Opened)(FileOpening how, const std::string& name, int fd,
                 std::string_view bytes) = nullptr;
};
void SetFileWatch(const FileWatch& watch);

// A file may live anywhere, a global among them: the destructor closes it at whatever point of
// the program's exit it runs, touching no other object than the files still open.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  // Opening: each returns true on success, else leaves the code pending and the file closed.
  bool Reset(std::string_view cp866Name);    // for reading; the whole file is read at once
  bool Rewrite(std::string_view cp866Name);  // create or truncate for writing
  bool Append(std::string_view cp866Name);   // open for writing at the end
  // Closes (flushing a written file); a close failure sets code 101. Closing a closed file
  // does nothing.
  void Close();
  bool IsOpen() const;

  // Writing (write-through: the bytes are on their way to the disk when the call returns).
  void Write(std::string_view cp866);
  void WriteLn(std::string_view cp866 = {});

  // Reading.
  bool Eof() const;        // no more characters (a trailing Ctrl-Z counts as the end)
  bool Eoln() const;       // at a line end or the end of the file
  bool SeekEof();          // skips blanks and line ends, then Eof(): trailing blanks end the file
  std::string ReadLine();  // the rest of the current line; moves past its line end
  void SkipLine();         // Readln without variables
  std::string ReadChars(std::size_t count);  // up to count characters, stopping at a line end
  // Free-form real: blanks and line ends skipped, the token up to the next blank or line end.
  // A malformed token gives 0 and code 106; reading goes on after it.
  Real ReadReal();
  int ReadInteger();  // the same for an integer token (106 and 0 when malformed or out of 16 bits)

 private:
  friend void FlushOpenTextFiles();
  // The files open for writing, linked through themselves: a plain pointer that no destructor
  // ends, so no exit order can leave a file unlinking from a list that is gone.
  static inline TextFile* FirstWriting = nullptr;
  TextFile* NextWriting = nullptr;
  void Link();
  void Unlink();

  std::FILE* Out = nullptr;
  bool ToScreen = false;
  bool Reading = false;
  std::string Data;
  std::size_t Pos = 0;
  std::string SkipToToken();
  bool OpenForWriting(std::string_view cp866Name, bool append);
  bool CheckReading() const;
  void PassLineEnd();
};
