-- Each access-log row keeps the hash of a secret its session holds in memory: a row the program
-- could not close when the session ended is closed later only by a line that carries the secret.
ALTER TABLE VANTORIS_LOG ADD COLUMN IF NOT EXISTS HASH_SESSAO CHAR(64) NULL AFTER SIT_REG;
