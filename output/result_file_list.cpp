#include "output/result_file_list.h"

result_file &result_file_list::add(const QString &result_path)
{
    files_.push_back(std::make_unique<result_file>(result_path));
    check(*files_.back());
    return *files_.back();
}

void result_file_list::fail(const result_file &file, const QString &reason)
{
    if (failed())
        return;
    failed_path_ = file.result_path();
    failure_reason_ = reason;
    for (const std::unique_ptr<result_file> &each : files_)
        each->discard();
}

bool result_file_list::check(const result_file &file)
{
    if (file.failed())
        fail(file, file.failure_reason());
    return !failed();
}

bool result_file_list::each_file(const std::function<void(result_file &)> &step)
{
    for (const std::unique_ptr<result_file> &file : files_) {
        if (failed())
            return false;
        step(*file);
        if (!check(*file))
            return false;
    }
    return !failed();
}

bool result_file_list::finish_all()
{
    return each_file([](result_file &file) { file.finish(); });
}

bool result_file_list::put_all_in_place()
{
    const bool placed = each_file([this](result_file &file) {
        if (file.put_in_place())
            placed_paths_ << file.result_path();
    });
    if (!files_.empty())
        sync_folder_of(files_.front()->result_path());
    return placed;
}
