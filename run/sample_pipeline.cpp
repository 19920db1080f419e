#include "run/sample_pipeline.h"

namespace
{

// Big enough that handing a block over costs nothing next to its samples, small enough that a
// short file starts writing at once; at most queue_depth blocks wait, a few MB.
constexpr std::size_t block_samples = 512;
constexpr std::size_t queue_depth = 4;

} // namespace

sample_pipeline::sample_pipeline(sample_writer write) : write_(std::move(write))
{
    filling_.reserve(block_samples);
    writer_ = std::thread([this] { write_blocks(); });
}

sample_pipeline::~sample_pipeline()
{
    finish();
}

void sample_pipeline::add(const oxide_values &analysis)
{
    filling_.emplace_back(analysis);
    if (filling_.size() == block_samples)
        send_block();
}

void sample_pipeline::finish()
{
    if (!writer_.joinable())
        return;
    if (!filling_.empty())
        send_block();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void sample_pipeline::send_block()
{
    std::vector<sample> next;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queue_.size() < queue_depth; });
        queue_.push_back(std::move(filling_));
        if (!written_.empty()) {
            next = std::move(written_.back());
            written_.pop_back();
        }
    }
    changed_.notify_all();
    next.clear();
    next.reserve(block_samples);
    filling_ = std::move(next);
}

void sample_pipeline::write_blocks()
{
    for (;;) {
        std::vector<sample> block;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return !queue_.empty() || finished_; });
            if (queue_.empty())
                return;
            block = std::move(queue_.front());
            queue_.pop_front();
        }
        changed_.notify_all();
        for (const sample &specimen : block)
            write_(specimen);
        const std::lock_guard<std::mutex> lock(mutex_);
        written_.push_back(std::move(block));
    }
}
