#ifndef FUZZCHOICES_H
#define FUZZCHOICES_H

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes read as a sequence of choices: each choice takes one byte, and a byte k
// picks option k modulo the number of options. Past the last byte every choice is the first
// option, which a grammar makes its shortest, so that any input ends in a finite text.
class FuzzChoices
{
public:
    FuzzChoices(const uint8_t *n_data, size_t n_size);

    // One of n_options (at least 1) options, from 0.
    int pick(int n_options);
    // How many bytes were read; rewind() reads again from there.
    size_t position() const { return m_position; }
    void rewind(size_t n_position) { m_position = n_position; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

#endif // FUZZCHOICES_H
