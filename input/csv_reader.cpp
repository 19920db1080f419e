#include "input/csv_reader.h"

#include "input/analysis_lines.h"
#include "input/cell_number.h"

#include <QStringRef>

#include <algorithm>
#include <limits>

namespace
{

constexpr int name_slot = 14;

// Header names of the 14 oxide slots (oxide_table order) and of the sample-name column.
const char *const header_names[15] = {"SiO2",  "TiO2", "Al2O3", "Cr2O3", "V2O3",
                                      "Fe2O3", "FeO",  "MnO",   "MgO",   "CaO",
                                      "ZnO",   "NiO",  "Na2O",  "K2O",   "sample"};

// A placeholder for a missing value: a cell that converts to exactly this number counts as
// empty and ends the data.
constexpr double missing_value_marker = 6.88674e-308;

QChar row_separator(const QString &line)
{
    return line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
}

// Whether the line holds anything besides separators and blanks.
bool holds_data(const QString &line)
{
    for (const QChar c : line) {
        if (c != QLatin1Char(';') && c != QLatin1Char(',') && !c.isSpace())
            return true;
    }
    return false;
}

// Splits `line` at `separator` into `cells`, empty cells kept, but stops once `wanted` cells are
// there; without a separator the whole line is one cell.
void split_cells(QStringView line, QChar separator, int wanted, std::vector<QStringView> &cells)
{
    cells.clear();
    if (wanted < 1)
        return;
    const QChar *const begin = line.data();
    const QChar *const end = begin + line.size();
    const QChar *start = begin;
    for (const QChar *c = begin; c != end; ++c) {
        if (*c != separator)
            continue;
        cells.emplace_back(start, c - start);
        if (int(cells.size()) == wanted)
            return;
        start = c + 1;
    }
    cells.emplace_back(start, end - start);
}

QString missing_names_warning(const QString &missing_names)
{
    return QStringLiteral("Warning: Incomplete data. \nNo values for the following elements have "
                          "been found in the input file.\n ") +
           missing_names +
           QStringLiteral("\nIf you included values for these elements, please check for "
                          "spelling errors.");
}

} // namespace

csv_reader::csv_reader(const QString &path, message_callback on_message)
    : file_(path), on_message_(std::move(on_message))
{
    column_map_.fill(-1);
    // No text-mode translation: a CR before the LF is left for the line stripping.
    open_ = !path.isEmpty() && file_.open(QIODevice::ReadOnly);
}

bool csv_reader::is_open() const
{
    return open_;
}

bool csv_reader::read()
{
    samples_.clear();
    // Room for every row at once: grown sample by sample, the list would copy all its samples
    // at each step and leave the freed blocks to fragment the heap that the samples' results
    // are allocated from. The lines are counted on the bytes, far faster than they are parsed.
    const qint64 line_count = count_lines();
    if (line_count > 0 && line_count < std::numeric_limits<int>::max())
        samples_.reserve(int(line_count));
    return read_each([this](const sample &specimen) { samples_.append(specimen); });
}

qint64 csv_reader::count_lines()
{
    // A pipe cannot be read twice; its list grows as it is read.
    if (!open_ || file_.isSequential() || !file_.seek(0))
        return 0;
    qint64 line_count = 0;
    QByteArray chunk(256 * 1024, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = file_.read(chunk.data(), chunk.size())) > 0)
        line_count += std::count(chunk.constData(), chunk.constData() + read, '\n');
    // The last line may lack its line feed.
    return line_count + 1;
}

bool csv_reader::read_each(const sample_callback &on_sample)
{
    return read_rows([&on_sample](const oxide_values &row) { on_sample(sample(row)); }, true);
}

qint64 csv_reader::scan()
{
    qint64 row_count = 0;
    read_rows([&row_count](const oxide_values &) { ++row_count; }, false);
    return row_count;
}

bool csv_reader::close()
{
    if (!open_)
        return false;
    file_.close();
    open_ = false;
    return true;
}

bool csv_reader::semicolon_separated() const
{
    return semicolon_separated_;
}

int csv_reader::column(int slot) const
{
    if (slot < 0 || slot > name_slot)
        return -1;
    return column_map_[slot];
}

QString csv_reader::parse_header(const QString &line)
{
    // The cells are walked one after another rather than split into a list: a header row may
    // hold millions of empty cells.
    const QChar separator = row_separator(line);
    std::array<bool, 15> taken{};
    column_map_.fill(-1);
    int position = 0;
    for (int start = 0; start <= line.size(); ++position) {
        int end = line.indexOf(separator, start);
        if (end < 0)
            end = line.size();
        const QStringRef cell = line.midRef(start, end - start);
        start = end + 1;
        if (cell.isEmpty())
            continue;
        for (int slot = 0; slot <= name_slot; ++slot) {
            // Letter case is ignored, blanks are not: " FeO" names nothing.
            if (cell.compare(QLatin1String(header_names[slot]), Qt::CaseInsensitive) != 0)
                continue;
            // The leftmost of several equal cells keeps the slot.
            if (!taken[slot]) {
                taken[slot] = true;
                column_map_[slot] = position + 1;
            }
            break;
        }
    }
    QString missing_names;
    for (int slot = 0; slot <= name_slot; ++slot) {
        if (!taken[slot])
            missing_names += QLatin1Char(' ') + QLatin1String(header_names[slot]);
    }
    return missing_names;
}

bool csv_reader::parse_row(const QString &line, oxide_values &record)
{
    const QChar separator = row_separator(line);
    const bool semicolon = separator == QLatin1Char(';');
    // Cells right of the last mapped column are never looked at, so they are not split off.
    split_cells(line, separator, last_mapped_column(), cells_);
    const int cell_count = int(cells_.size());

    const int name_column = column_map_[name_slot];
    if (name_column > cell_count)
        return false;
    // Without a name column every sample is nameless; the name never comes from elsewhere.
    record.name = name_column > 0 ? cells_[name_column - 1].toString() : QString();

    for (int slot = 0; slot < oxide_slot_count; ++slot) {
        const int column = column_map_[slot];
        if (column < 1) {
            record.set_value(slot, 0.0);
            continue;
        }
        if (column > cell_count)
            return false;
        const QStringView cell = cells_[column - 1];
        if (cell.isEmpty())
            return false;
        // In a semicolon row the comma can only be a decimal mark.
        const double weight_percent =
            semicolon ? parse_cell_number_with_decimal_comma(cell) : parse_cell_number(cell);
        if (weight_percent == missing_value_marker)
            return false;
        record.set_value(slot, weight_percent);
    }
    // Only accepted rows tell the convention: the row that ends the data is often a blank or
    // a footnote, and the results must follow the rows that were read.
    semicolon_separated_ = semicolon;
    return true;
}

int csv_reader::last_mapped_column() const
{
    return *std::max_element(column_map_.begin(), column_map_.end());
}

bool csv_reader::read_rows(const row_callback &on_row, bool tell_user)
{
    column_map_.fill(-1);
    semicolon_separated_ = false;
    if (!open_)
        return false;
    // A second pass (after scan()) starts again from the top.
    if (file_.pos() != 0 && !file_.seek(0))
        return false;

    analysis_lines lines(file_);
    QString line;
    bool header_found = false;
    while (!header_found && lines.next(line))
        header_found = line.contains(QLatin1String("sample"), Qt::CaseInsensitive);
    if (!header_found)
        return false;

    const QString missing_names = parse_header(line);
    if (tell_user && !missing_names.isEmpty())
        tell(missing_names_warning(missing_names));

    bool any_accepted = false;
    while (lines.next(line)) {
        oxide_values row;
        if (!parse_row(line, row)) {
            if (tell_user && any_accepted)
                report_unread_lines(lines, line);
            return any_accepted;
        }
        any_accepted = true;
        on_row(row);
    }
    if (tell_user && any_accepted && lines.ended_at_nul())
        report_lines_after_nul(lines);
    return any_accepted;
}

void csv_reader::report_unread_lines(analysis_lines &lines, const QString &failing_row)
{
    const qint64 failing_line_number = lines.line_number();
    const qint64 lines_with_data =
        (holds_data(failing_row) ? 1 : 0) + count_lines_with_data(lines);
    tell_lines_not_read(failing_line_number, QStringLiteral("where a value is missing or empty"),
                        lines_with_data);
}

void csv_reader::report_lines_after_nul(analysis_lines &lines)
{
    const qint64 nul_line_number = lines.line_number() + 1;
    lines.resume_after_nul();
    const qint64 lines_with_data = count_lines_with_data(lines);
    tell_lines_not_read(nul_line_number, QStringLiteral("which begins with a NUL byte"),
                        lines_with_data);
}

void csv_reader::tell_lines_not_read(qint64 line_number, const QString &why,
                                     qint64 lines_with_data) const
{
    // Blank lines and lines of empty cells after the data are the usual end of an export.
    if (lines_with_data == 0)
        return;
    tell(QStringLiteral("Warning: reading stopped at line %1, %2. %3 line(s) with data from there "
                        "on were not read.")
             .arg(line_number)
             .arg(why)
             .arg(lines_with_data));
}

qint64 csv_reader::count_lines_with_data(analysis_lines &lines)
{
    // To the very end of the file: a line that begins with a NUL byte ends the reading, not
    // the file.
    qint64 count = 0;
    QString line;
    for (;;) {
        while (lines.next(line)) {
            if (holds_data(line))
                ++count;
        }
        if (!lines.ended_at_nul())
            return count;
        lines.resume_after_nul();
    }
}

void csv_reader::tell(const QString &text) const
{
    if (on_message_)
        on_message_(text);
}
