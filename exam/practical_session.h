#pragma once
#include "exam/practical_check.h"
#include "exam/practical_draw.h"
#include "exam/practical_result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

enum class PracticalItemState {
    Open,    ///< not passed, an attempt left
    Passed,
    Failed,  ///< both attempts used, neither passed
};

/// The run of one drawn practical exam: the items in order (the four mandatory tasks, then the
/// further skills), the current item, at most two attempts per item and the verdict.
class PracticalSession {
public:
    static constexpr int kAttempts = 2;

    explicit PracticalSession(PracticalExam exam);

    const PracticalExam& exam() const { return m_exam; }
    std::size_t itemCount() const { return m_items.size(); }
    /// Item `index` in exam order; index below itemCount().
    const PracticalItem& item(std::size_t index) const;
    PracticalItemState state(std::size_t index) const;
    int attemptsUsed(std::size_t index) const;
    /// Whether `index` takes another attempt: the exam runs and the item is open.
    bool canAttempt(std::size_t index) const;

    std::size_t current() const { return m_current; }
    /// Makes `index` the current item; out of range is ignored.
    void setCurrent(std::size_t index);

    /// Counts `check` as an attempt at the current item. Refused (false, nothing counted) when
    /// the item takes no attempt or nothing could be checked.
    bool recordAttempt(const AttemptCheck& check);
    /// The controller as it was when the item was first opened (prepared); nullptr before.
    const ItemBaseline* baseline(std::size_t index) const;
    void setBaseline(std::size_t index, ItemBaseline baseline);
    /// What the trainee has entered for the item so far, kept while other items are shown.
    const PracticalAnswer& answer(std::size_t index) const;
    void setAnswer(std::size_t index, PracticalAnswer answer);

    /// The check of the item's last attempt, or nullptr before the first.
    const AttemptCheck* lastCheck(std::size_t index) const;
    /// The German lines of the item's last attempt: what was right and wrong.
    std::vector<std::string> lastResultLines(std::size_t index) const;

    /// Ends the exam early: open items take no more attempts.
    void end();
    /// Every item passed or out of attempts, or ended early.
    bool isFinished() const;
    bool wasEndedEarly() const { return m_endedEarly; }

    /// The attempts in item order, for the pass rule and the exam-day protocol.
    std::vector<PracticalAttempts> attempts() const;
    PracticalVerdict verdict() const;

private:
    struct Run {
        std::vector<bool> attempts;
        AttemptCheck last;
        std::optional<ItemBaseline> baseline;
        PracticalAnswer answer;
    };

    PracticalExam m_exam;
    std::vector<PracticalItem> m_items;  // tasks, then skills
    std::vector<Run> m_runs;
    std::size_t m_current = 0;
    bool m_endedEarly = false;
};

} // namespace tessaro
