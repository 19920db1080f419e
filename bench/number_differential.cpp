// Checks the cell-number parser and the fixed-point formatter against Qt on many seeded random
// texts and values, then times both against Qt on what an analysis file and a result file hold.
//
//   number_differential [COUNT [SEED]]     (default: 100000000 of each, seed 1)
//
// Prints every disagreement (up to 20 per direction) and the figures in ns per call. Exits 1
// when any result differs from Qt's, never because of a timing.

#include "input/cell_number.h"
#include "output/fixed_number.h"
#include "tests/support/random_numbers.h"

#include <QString>
#include <QStringView>

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

using namespace random_numbers;

// Whether each text was a number: asked for as the reader asks, not looked at.
bool is_number = false;

// ---- differential runs ----

struct text_family {
    const char *name;
    QString (*make)(random_sequence &);
    bool decimal_comma;
    int share; // out of 100
};

struct value_family {
    const char *name;
    double (*make)(random_sequence &);
    int share;
};

std::int64_t check_parsing(std::int64_t count, std::uint64_t seed)
{
    const text_family families[] = {
        {"microprobe cell", probe_text, false, 20},
        {"microprobe cell, decimal comma", probe_text, true, 10},
        {"plain decimal", decimal_text, false, 20},
        {"plain decimal, decimal comma", decimal_text, true, 5},
        {"scientific", scientific_text, false, 15},
        {"mangled text", mangled_text, false, 15},
        {"mangled text, decimal comma", mangled_text, true, 5},
        {"text of a random double", double_text, false, 10},
    };
    std::int64_t disagreements = 0;
    for (const text_family &family : families) {
        random_sequence random{seed * 1000 + std::uint64_t(&family - families)};
        const std::int64_t family_count = count / 100 * family.share;
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t i = 0; i < family_count; ++i) {
            QString text = family.make(random);
            double expected;
            double actual;
            if (family.decimal_comma) {
                text.replace(QLatin1Char('.'), QLatin1Char(','));
                actual = parse_cell_number(text, true, is_number);
                expected = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            } else {
                actual = parse_cell_number(text, false, is_number);
                expected = text.toDouble();
            }
            if (bits_of(actual) != bits_of(expected) && ++disagreements <= 20) {
                std::printf("  DIFFERS %s [%s]: %.17g (%016" PRIx64 "), Qt %.17g (%016" PRIx64
                            ")\n",
                            family.name, qPrintable(text), actual, bits_of(actual), expected,
                            bits_of(expected));
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  parse  %-32s %12" PRId64 " texts  %6.1f s\n", family.name, family_count,
                    seconds);
        std::fflush(stdout);
    }
    return disagreements;
}

std::int64_t check_formatting(std::int64_t count, std::uint64_t seed)
{
    // Numbers of 300 digits take Qt microseconds each, hence the small share of bit patterns.
    const value_family families[] = {
        {"any bit pattern", any_double, 2},
        {"2^-20 to 2^60", ranged_double, 28},
        {"near a tie", near_tie, 35},
        {"microprobe result", probe_value, 35},
    };
    std::int64_t disagreements = 0;
    byte_buffer bytes;
    for (const value_family &family : families) {
        random_sequence random{seed * 1000 + 500 + std::uint64_t(&family - families)};
        const std::int64_t family_count = count / 100 * family.share;
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t i = 0; i < family_count; ++i) {
            const double x = family.make(random);
            const int decimals = i % 5 == 4 ? random.below(5) : 3 - int(i % 2);
            const QString expected = QString::number(x, 'f', decimals);
            // The bytes of a result file with decimal commas: Qt's text with its point a comma.
            bytes.clear();
            append_fixed_number(bytes, x, decimals, ',');
            const bool bytes_agree = QLatin1String(bytes.data(), int(bytes.size())) ==
                                     QString(expected).replace(QLatin1Char('.'), QLatin1Char(','));
            if (!bytes_agree && ++disagreements <= 20) {
                std::printf("  DIFFERS %s: %.17g (%016" PRIx64 ") with %d decimals: \"%s\", Qt "
                            "\"%s\"\n",
                            family.name, x, bits_of(x), decimals,
                            QByteArray(bytes.data(), int(bytes.size())).constData(),
                            qPrintable(expected));
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  format %-32s %12" PRId64 " values %6.1f s\n", family.name, family_count,
                    seconds);
        std::fflush(stdout);
    }
    return disagreements;
}

// ---- timing ----

constexpr std::size_t timed_items = 1000000;
constexpr int timed_rounds = 7;

template <typename Body> double ns_per_item(Body &body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / double(timed_items);
}

// Times the fast and the Qt body in alternate rounds, so that other work on the machine weighs
// on both alike, and prints the best round of each.
template <typename Fast, typename Qt> void compare(const char *what, Fast fast, Qt qt)
{
    double fast_ns = 1e300;
    double qt_ns = 1e300;
    for (int round = 0; round < timed_rounds; ++round) {
        fast_ns = std::min(fast_ns, ns_per_item(fast));
        qt_ns = std::min(qt_ns, ns_per_item(qt));
    }
    std::printf("  %-52s %8.1f %8.1f %7.1fx\n", what, fast_ns, qt_ns, qt_ns / fast_ns);
    std::fflush(stdout);
}

volatile double parse_sink;
volatile int format_sink;

void time_parsing(std::uint64_t seed)
{
    random_sequence random{seed};
    std::vector<QString> cells(timed_items), comma_cells(timed_items), mixed(timed_items);
    for (std::size_t i = 0; i < timed_items; ++i) {
        cells[i] = probe_text(random);
        comma_cells[i] = QString(cells[i]).replace(QLatin1Char('.'), QLatin1Char(','));
        mixed[i] = i % 2 ? mangled_text(random) : scientific_text(random);
    }
    // The cells once more as parts of one line, as the reader meets them.
    QString line;
    std::vector<std::pair<int, int>> spans(timed_items);
    for (std::size_t i = 0; i < timed_items; ++i) {
        spans[i] = {line.size(), cells[i].size()};
        line += cells[i];
        line += QLatin1Char(';');
    }

    std::printf("\nParsing, ns per cell (best of %d rounds of %zu)        fast       Qt speed-up\n",
                timed_rounds, timed_items);
    auto parse_all = [](const std::vector<QString> &texts) {
        return [&texts] {
            double sum = 0;
            for (const QString &text : texts)
                sum += parse_cell_number(text, false, is_number);
            parse_sink = sum;
        };
    };
    auto qt_all = [](const std::vector<QString> &texts) {
        return [&texts] {
            double sum = 0;
            for (const QString &text : texts)
                sum += text.toDouble();
            parse_sink = sum;
        };
    };
    compare("microprobe cell \"61.990\", one QString each", parse_all(cells), qt_all(cells));
    compare(
        "microprobe cell as a view into its line",
        [&] {
            double sum = 0;
            for (const auto &span : spans)
                sum += parse_cell_number(QStringView(line).mid(span.first, span.second), false,
                                         is_number);
            parse_sink = sum;
        },
        [&] {
            double sum = 0;
            for (const auto &span : spans)
                sum += QStringView(line).mid(span.first, span.second).toDouble();
            parse_sink = sum;
        });
    compare(
        "decimal comma \"61,990\" (Qt: copy, replace, convert)",
        [&] {
            double sum = 0;
            for (const QString &text : comma_cells)
                sum += parse_cell_number(text, true, is_number);
            parse_sink = sum;
        },
        [&] {
            double sum = 0;
            for (const QString &text : comma_cells) {
                QString copy = text;
                copy.replace(QLatin1Char(','), QLatin1Char('.'));
                sum += copy.toDouble();
            }
            parse_sink = sum;
        });
    compare("exponents and mangled text (left to Qt)", parse_all(mixed), qt_all(mixed));
}

void time_formatting(std::uint64_t seed)
{
    random_sequence random{seed};
    std::vector<double> values(timed_items), ranged(timed_items);
    for (std::size_t i = 0; i < timed_items; ++i) {
        values[i] = probe_value(random);
        ranged[i] = ranged_double(random);
    }

    std::printf("\nFormatting, ns per number (best of %d rounds of %zu)   fast       Qt speed-up\n",
                timed_rounds, timed_items);
    // The writer's view: the numbers go as bytes into a reused buffer, with decimal commas;
    // against Qt's number, converted and encoded as a writer with QStrings would.
    compare(
        "append_fixed_number to bytes, decimal comma",
        [&values] {
            byte_buffer bytes;
            std::size_t length = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (i % 100 == 0) {
                    length += bytes.size();
                    bytes.clear();
                }
                append_fixed_number(bytes, values[i], 3, ',');
                bytes.append(';');
            }
            format_sink = int(length);
        },
        [&values] {
            QByteArray bytes;
            int length = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (i % 100 == 0) {
                    length += bytes.size();
                    bytes.resize(0);
                }
                bytes += QString::number(values[i], 'f', 3)
                             .replace(QLatin1Char('.'), QLatin1Char(','))
                             .toUtf8();
                bytes += ';';
            }
            format_sink = length;
        });
}

} // namespace

int main(int argc, char **argv)
{
    const std::int64_t count = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 100000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    if (count <= 0) {
        std::fprintf(stderr, "usage: number_differential [COUNT [SEED]]\n");
        return 2;
    }

    std::printf("Differential check against Qt, %" PRId64 " texts and %" PRId64
                " values, seed %" PRIu64 "\n",
                count, count, seed);
    const std::int64_t parse_disagreements = check_parsing(count, seed);
    const std::int64_t format_disagreements = check_formatting(count, seed);
    std::printf("Disagreements: parsing %" PRId64 ", formatting %" PRId64 "\n", parse_disagreements,
                format_disagreements);

    time_parsing(seed);
    time_formatting(seed);
    return parse_disagreements + format_disagreements == 0 ? 0 : 1;
}
