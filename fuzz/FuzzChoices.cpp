/*
 * Turns bytes into option numbers; a choice with one option uses up no byte.
 */
#include "FuzzChoices.h"

FuzzChoices::FuzzChoices(const uint8_t *n_data, size_t n_size)
    : m_data(n_data)
    , m_size(n_size)
{
}

int FuzzChoices::pick(int n_options)
{
    if (m_position >= m_size || n_options <= 1) {
        return 0;
    }
    // With 3 options, a byte of 7 picks option 1.
    return m_data[m_position++] % n_options;
}
