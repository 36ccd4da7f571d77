#pragma once
// What makes a test script of boxes or dialogs take over while it lives: the
// script made last answers, and the one before it answers again once it
// goes. A script class derives from ScriptStack<itself>; the code that shows
// the real thing asks Current() first.
template <class Script>
class ScriptStack {
public:
    ScriptStack(const ScriptStack&) = delete;
    ScriptStack& operator=(const ScriptStack&) = delete;

    // The script in force, or nullptr.
    static Script* Current() { return s_current; }

protected:
    ScriptStack() : m_previous(s_current) { s_current = static_cast<Script*>(this); }
    ~ScriptStack() { s_current = m_previous; }

private:
    Script* m_previous;
    static inline Script* s_current = nullptr;
};
