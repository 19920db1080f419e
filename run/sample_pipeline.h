#pragma once

#include "chemistry/sample.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Computes samples on the calling thread and writes them on a second one, so that the two cores
// of a desktop machine share a run: one reads and computes while the other formats and writes.
// Samples travel in blocks through a short queue, and one thread takes them all, so they are
// written in the order they were added, whatever the timing: the result files are the same
// bytes as without the second thread.
class sample_pipeline
{
public:
    using sample_writer = std::function<void(const sample &specimen)>;

    // Starts the writing thread; `write` is called there, for each sample in turn.
    explicit sample_pipeline(sample_writer write);

    // Waits for the writing thread (finish()).
    ~sample_pipeline();

    sample_pipeline(const sample_pipeline &) = delete;
    sample_pipeline &operator=(const sample_pipeline &) = delete;

    // Computes `analysis` and queues its sample; waits while the queue is full, so that memory
    // stays bounded when writing is the slower side.
    void add(const oxide_values &analysis);

    // Hands on the last block and returns once every sample is written.
    void finish();

private:
    // Samples and their results: a block holds the results of its samples in one array, made
    // once and used again for every block that follows, so that a sample costs no allocation.
    // Each entry is made afresh in place for its sample (std::optional::emplace).
    struct sample_block {
        sample_block();
        std::vector<sample> samples;
        std::vector<std::optional<computed_results>> results;
    };

    void send_block();
    void write_blocks();

    sample_writer write_;
    sample_block filling_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<sample_block> queue_;
    // Blocks written, handed back with their samples: freed where they were made, a name's
    // memory goes back to this thread's own heap without a lock, and the block is used again.
    std::vector<sample_block> written_;
    bool finished_ = false;
    std::thread writer_;
};
