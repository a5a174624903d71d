-- @database VANTORIS_LOG

CREATE TABLE VANTORIS_LOG (
  NR_LOG INT AUTO_INCREMENT PRIMARY KEY,
  CUS INT NULL,
  CMS INT NULL,
  COMPUTADOR VARCHAR(60) NULL,
  TIPO_LOG VARCHAR(20) NULL,
  DT_ABRE DATE NULL,
  HR_ABRE VARCHAR(8) NULL,
  DT_FECHA DATE NULL,
  HR_FECHA VARCHAR(8) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  -- SHA-256 (hex) of the secret the session's program keeps in memory; null on rows other
  -- programs open.
  HASH_SESSAO CHAR(64) NULL,
  KEY (CUS, SIT_REG),
  KEY (COMPUTADOR, TIPO_LOG, CMS, SIT_REG)
) ENGINE=InnoDB;

-- Failed sign-ins (wrong password or unknown name), one row each: the name as typed, the
-- computer and the moment. 'E' while they count towards the next attempt's wait, 'F'
-- once a sign-in of that name on that computer succeeded. Kept for the support console.
CREATE TABLE VANTORIS_LOG_FALHA (
  NR_FALHA INT AUTO_INCREMENT PRIMARY KEY,
  USUARIO VARCHAR(255) CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin NULL,
  COMPUTADOR VARCHAR(60) NULL,
  DT_EM DATE NULL,
  HR_EM VARCHAR(8) NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY (USUARIO, COMPUTADOR, SIT_REG),
  KEY (DT_EM)
) ENGINE=InnoDB;
