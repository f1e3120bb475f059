/* Sizes, offsets and constants of qidlg.h as the C compiler sees them. */
#ifndef HEADER_LAYOUT_H
#define HEADER_LAYOUT_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HeaderFact {
    const char* name; /* "sizeof(rec)", "rec.field" or a constant's name */
    unsigned long value;
} HeaderFact;

/* The facts computed in C; *count receives their number. */
const HeaderFact* HeaderFactsInC(unsigned* count);

#ifdef __cplusplus
}
#endif

#endif
