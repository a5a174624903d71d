-- The address book's contacts and the support reports count their rewrites (a rewrite names the
-- count its screen read); a message names the address-book contact a new contact was filed as.
ALTER TABLE SIS_AGENDA ADD COLUMN IF NOT EXISTS VERSAO INT NOT NULL DEFAULT 0 AFTER EMAIL;
ALTER TABLE SIS_CORREIO ADD COLUMN IF NOT EXISTS NR_CONTATO INT NULL AFTER IDtRS;
ALTER TABLE VANTORIS_RCFI ADD COLUMN IF NOT EXISTS VERSAO INT NOT NULL DEFAULT 0 AFTER DESENVOLVEDOR;
