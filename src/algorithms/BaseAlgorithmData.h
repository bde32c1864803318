#ifndef BASEALGORITHMDATA_H
#define BASEALGORITHMDATA_H

// The switches an algorithm is created with; never changed afterwards.
// Polymorphic so that a derived record held through a pointer to this one is
// destroyed whole and can be recognised safely.
class BaseAlgorithmData
{
public:
    BaseAlgorithmData(bool n_useDefaultValues, bool n_useConstraints);
    BaseAlgorithmData(const BaseAlgorithmData &n_other) = default;
    BaseAlgorithmData &operator=(const BaseAlgorithmData &n_other) = default;
    virtual ~BaseAlgorithmData();

    bool getUseDefaultValues() const;
    bool getUseConstraints() const;

private:
    bool m_useDefaultValues;
    bool m_useConstraints;
};

#endif // BASEALGORITHMDATA_H
