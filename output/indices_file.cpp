#include "output/indices_file.h"

#include "output/indices_lines.h"

namespace
{

// As for the other result files: big enough that the system calls cost nothing next to the
// formatting, small enough that memory does not grow with the number of samples.
constexpr std::size_t block_size = std::size_t(1) << 20;

} // namespace

QString indices_file_path(const QString &base_path)
{
    return base_path + QLatin1String("_Indices.csv");
}

indices_writer::indices_writer(QIODevice &device, bool semicolon_separated)
    : device_(device),
      convention_(semicolon_separated ? line_convention{';', ','} : line_convention{',', '.'})
{
}

void indices_writer::write_sample(const QString &name, const spinel_indices &indices)
{
    write_header_once();
    append_indices_line(pending_, name, indices, convention_);
    if (pending_.size() >= block_size)
        write_pending();
}

bool indices_writer::finish()
{
    write_header_once();
    write_pending();
    return !write_failed_;
}

void indices_writer::write_header_once()
{
    if (header_written_)
        return;
    const QByteArray header = indices_header_line(convention_.separator);
    pending_.append(header.constData(), std::size_t(header.size()));
    header_written_ = true;
}

void indices_writer::write_pending()
{
    if (!pending_.empty() && !write_failed_) {
        const qint64 size = qint64(pending_.size());
        if (device_.write(pending_.data(), size) != size)
            write_failed_ = true;
    }
    pending_.clear();
}
