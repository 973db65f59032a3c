// StoreTransaction.cpp: BEGIN IMMEDIATE, COMMIT or ROLLBACK.
#include "platform/steam/store/StoreTransaction.h"

#include "platform/steam/store/Store.h"

namespace steamlocal {

StoreTransaction::StoreTransaction(Store& store) : m_store(store) {
    m_active = m_store.Execute("BEGIN IMMEDIATE");
}

StoreTransaction::~StoreTransaction() {
    if (m_active)
        m_store.Execute("ROLLBACK");
}

bool StoreTransaction::Commit() {
    if (!m_active)
        return false;
    m_active = false;
    if (!m_store.Execute("COMMIT")) {
        m_store.Execute("ROLLBACK");
        return false;
    }
    m_store.RaiseChangeCounter();
    return true;
}

}  // namespace steamlocal
