-- The support console's protocols count the positions written to them (a position names the
-- count its screen read).
ALTER TABLE VANTORIS_BREQ ADD COLUMN IF NOT EXISTS VERSAO INT NOT NULL DEFAULT 0 AFTER SIT_REG;
