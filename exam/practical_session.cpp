#include "exam/practical_session.h"

#include <algorithm>

namespace tessaro {

PracticalSession::PracticalSession(PracticalExam exam)
    : m_exam(std::move(exam))
{
    for (const auto* list : {&m_exam.tasks, &m_exam.skills})
        for (const PracticalItem& item : *list)
            m_items.push_back(item);
    m_runs.resize(m_items.size());
}

const PracticalItem& PracticalSession::item(std::size_t index) const
{
    return m_items.at(index);
}

PracticalItemState PracticalSession::state(std::size_t index) const
{
    const auto& attempts = m_runs.at(index).attempts;
    if (std::find(attempts.begin(), attempts.end(), true) != attempts.end())
        return PracticalItemState::Passed;
    return attempts.size() >= kAttempts ? PracticalItemState::Failed : PracticalItemState::Open;
}

int PracticalSession::attemptsUsed(std::size_t index) const
{
    return static_cast<int>(m_runs.at(index).attempts.size());
}

bool PracticalSession::canAttempt(std::size_t index) const
{
    return !m_endedEarly && index < m_items.size() && state(index) == PracticalItemState::Open;
}

void PracticalSession::setCurrent(std::size_t index)
{
    if (index < m_items.size())
        m_current = index;
}

bool PracticalSession::recordAttempt(const AttemptCheck& check)
{
    if (!canAttempt(m_current) || !check.notChecked.empty())
        return false;
    Run& run = m_runs[m_current];
    run.attempts.push_back(check.passed());
    run.last = check;
    return true;
}

const ItemBaseline* PracticalSession::baseline(std::size_t index) const
{
    const auto& baseline = m_runs.at(index).baseline;
    return baseline ? &*baseline : nullptr;
}

void PracticalSession::setBaseline(std::size_t index, ItemBaseline baseline)
{
    m_runs.at(index).baseline = std::move(baseline);
}

const PracticalAnswer& PracticalSession::answer(std::size_t index) const
{
    return m_runs.at(index).answer;
}

void PracticalSession::setAnswer(std::size_t index, PracticalAnswer answer)
{
    m_runs.at(index).answer = std::move(answer);
}

const AttemptCheck* PracticalSession::lastCheck(std::size_t index) const
{
    const Run& run = m_runs.at(index);
    return run.attempts.empty() ? nullptr : &run.last;
}

std::vector<std::string> PracticalSession::lastResultLines(std::size_t index) const
{
    const AttemptCheck* check = lastCheck(index);
    return check ? check->lines() : std::vector<std::string>{};
}

void PracticalSession::end()
{
    if (!isFinished())
        m_endedEarly = true;
}

bool PracticalSession::isFinished() const
{
    if (m_endedEarly)
        return true;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (state(i) == PracticalItemState::Open)
            return false;
    return true;
}

std::vector<PracticalAttempts> PracticalSession::attempts() const
{
    std::vector<PracticalAttempts> out;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        out.push_back({m_items[i].item, m_runs[i].attempts});
    return out;
}

PracticalVerdict PracticalSession::verdict() const
{
    return judgePracticalExam(attempts(), &m_exam);
}

} // namespace tessaro
