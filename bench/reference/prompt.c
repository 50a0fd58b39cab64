/* The one-line C program that start-up is measured against: a prompt, then a key. */
#include <stdio.h>
/* clang-format off */
int main(void) { fputs("Press a key: ", stdout); fflush(stdout); return getchar() == EOF; }
/* clang-format on */
