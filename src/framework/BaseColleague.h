#ifndef BASECOLLEAGUE_H
#define BASECOLLEAGUE_H

class BaseMediator;

// The one channel of an area to the rest of the work area: a colleague hands what its area
// asks for to its mediator, naming itself as the sender.
class BaseColleague
{
public:
    explicit BaseColleague(BaseMediator *n_mediator);
    BaseColleague(const BaseColleague &) = delete;
    BaseColleague &operator=(const BaseColleague &) = delete;
    virtual ~BaseColleague() = default;

    // Makes the area re-read its texts in the current language.
    virtual void retranslate();

protected:
    BaseMediator *getMediator() const;

private:
    BaseMediator *m_mediator;
};

#endif // BASECOLLEAGUE_H
