/* The one-line C program that start-up is measured against: a prompt, then a key. */
#include <stdio.h>
int main(void) { fputs("Press a key: ", stdout); fflush(stdout); return getchar() == EOF; }
