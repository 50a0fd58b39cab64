// The one-key answer of the practicum and vargen: a key without echo, Latin letters upper-cased,
// then the character and a line end are written.
#pragma once

namespace Answer {

char ReadAnswer();

}  // namespace Answer
