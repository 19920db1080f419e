#include "run/sample_pipeline.h"

namespace
{

// Big enough that handing a block over costs nothing next to its samples, small enough that a
// short file starts writing at once; at most queue_depth blocks wait, a few MB.
constexpr std::size_t block_samples = 512;
constexpr std::size_t queue_depth = 4;

} // namespace

sample_pipeline::sample_block::sample_block() : results(block_samples)
{
    samples.reserve(block_samples);
}

sample_pipeline::sample_pipeline(sample_writer write) : write_(std::move(write))
{
    writer_ = std::thread([this] { write_blocks(); });
}

sample_pipeline::~sample_pipeline()
{
    finish();
}

void sample_pipeline::add(const oxide_values &analysis)
{
    // Made afresh in place, as the calculation requires, without a temporary to copy.
    computed_results &results = filling_.results[filling_.samples.size()].emplace();
    filling_.samples.emplace_back(analysis, results);
    if (filling_.samples.size() == block_samples)
        send_block();
}

void sample_pipeline::finish()
{
    if (!writer_.joinable())
        return;
    if (!filling_.samples.empty())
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
    bool reused = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queue_.size() < queue_depth; });
        queue_.push_back(std::move(filling_));
        if (!written_.empty()) {
            filling_ = std::move(written_.back());
            written_.pop_back();
            reused = true;
        }
    }
    changed_.notify_all();
    if (reused)
        filling_.samples.clear();
    else
        filling_ = sample_block();
}

void sample_pipeline::write_blocks()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || finished_; });
        if (queue_.empty())
            return;
        // Taken over, not made: a new block would allocate the room of its results.
        sample_block block = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        changed_.notify_all();
        for (const sample &specimen : block.samples)
            write_(specimen);
        lock.lock();
        written_.push_back(std::move(block));
    }
}
